"""The programs' own steps, by kind: a step "some name" in a program's row of PROGRAMS is the
method step_some_name of one of these mixins, which Run takes in (run.py)."""
