"""The compile flags read as GCC and Clang read them: the include folders they add and the
files they include before every source.

    read_flags([(fragment, node), ...]) -> [Flag(option, kind, path, node), ...]

A folder option (-I, -isystem, ...) or a file option (-include, ...) takes its value joined
(-I<folder>, --include=<file>) or as the next argument, in the same fragment or the next
(target_compile_options(... -isystem ${dir})). Also read:
- options passed on to the preprocessor or the compiler proper: -Wp,<option>,<value>,
  -Xpreprocessor <argument>, -Xclang <argument>;
- a folder below the prefix of -iprefix: -iwithprefix and -iwithprefixbefore <folder>;
- a folder below the system root: -I=<folder> (likewise -isystem, -iquote, -idirafter, or
  $SYSROOT in place of "="), under --sysroot or -isysroot, wherever those stand;
- Clang's precompiled header, -include-pch <file>, which is no -include of a file "-pch".
Paths are given as written (a relative one is taken from where the compiler runs by the
caller)."""
import shlex
from dataclasses import dataclass

FOLDER = "folder"
FILE = "file"

# The options that name a folder or a file, longest first, so that one that begins like
# another (-include-pch, -include) is read as itself. A long option (--x) takes its value
# after "=" or as the next argument; a short one joined or as the next argument.
_OPTIONS = sorted([
    ("-I", FOLDER), ("-isystem", FOLDER), ("-iquote", FOLDER), ("-idirafter", FOLDER),
    ("-isystem-after", FOLDER), ("-cxx-isystem", FOLDER),
    ("--include-directory", FOLDER), ("--include-directory-after", FOLDER),
    ("-iwithprefix", FOLDER), ("-iwithprefixbefore", FOLDER),
    ("--include-with-prefix", FOLDER), ("--include-with-prefix-before", FOLDER),
    ("--include-with-prefix-after", FOLDER),
    ("-include", FILE), ("-imacros", FILE), ("--include", FILE), ("--imacros", FILE), ("-include-pch", FILE),
    ("-iprefix", "prefix"), ("--include-prefix", "prefix"),
    ("--sysroot", "sysroot"), ("-isysroot", "isysroot"),
], key=lambda option: -len(option[0]))
_KIND = dict(_OPTIONS)
_PREFIXED = {"-iwithprefix", "-iwithprefixbefore", "--include-with-prefix", "--include-with-prefix-before",
             "--include-with-prefix-after"}
# The folder options whose folder may begin with "=" or $SYSROOT: below the system root.
_IN_SYSROOT = {"-I", "-isystem", "-iquote", "-idirafter", "--include-directory", "--include-directory-after"}


@dataclass(frozen=True)
class Flag:
    option: str     # as the messages name it: "-I", "-Wp,-I", "-Xclang -include-pch"
    kind: str       # FOLDER or FILE
    path: str
    node: object    # the call of the fragment that gave the option


def _arguments(fragments):
    """The arguments of the fragments, [(argument, node, how it was passed on)], with those the
    driver passes on to the preprocessor or the compiler unwrapped."""
    out = []
    wrap_next = None
    for fragment, node in fragments:
        try:
            words = shlex.split(fragment)
        except ValueError:
            words = fragment.split()
        for word in words:
            if wrap_next is not None:
                out.append((word, node, wrap_next))
                wrap_next = None
            elif word in ("-Xpreprocessor", "-Xclang"):
                wrap_next = word + " "
            elif word.startswith("-Wp,"):
                out.extend((part, node, "-Wp,") for part in word[4:].split(",") if part)
            else:
                out.append((word, node, ""))
    return out


def _match(argument):
    """The option an argument begins with and its joined value (None when given apart)."""
    for option, _ in _OPTIONS:
        if argument == option:
            return option, None
        if argument.startswith(option):
            rest = argument[len(option):]
            if option.startswith("--"):
                if rest.startswith("="):
                    return option, rest[1:]
                continue  # another long option that begins alike
            if option == "-include-pch":
                continue
            return option, rest
    return None, None


def read_flags(fragments):
    """The include folders and forced files of one compile group's fragments, in order."""
    arguments = _arguments(fragments)
    # The system root applies wherever its option stands; -isysroot, for headers, over --sysroot.
    sysroot = {"sysroot": "", "isysroot": None}
    pending = None
    for argument, _, _ in arguments:
        if pending:
            sysroot[pending] = argument
            pending = None
            continue
        option, value = _match(argument)
        if option and _KIND[option] in sysroot:
            if value is None:
                pending = _KIND[option]
            else:
                sysroot[_KIND[option]] = value
    root = sysroot["isysroot"] if sysroot["isysroot"] is not None else sysroot["sysroot"]

    flags = []
    prefix = ""
    pending = None
    for argument, node, wrapper in arguments:
        if pending:
            option, node, wrapper = pending
            value = argument
            pending = None
        else:
            option, value = _match(argument)
            if option is None:
                continue
            if value is None:
                pending = (option, node, wrapper)
                continue
        kind = _KIND[option]
        if kind == "prefix":
            prefix = value
        elif kind in (FOLDER, FILE):
            if option in _PREFIXED:
                value = prefix + value
            elif option in _IN_SYSROOT:
                if value.startswith("="):
                    value = root + value[1:]
                elif value.startswith("$SYSROOT"):
                    value = root + value[len("$SYSROOT"):]
            if value:
                flags.append(Flag(wrapper + option, kind, value, node))
    return flags
