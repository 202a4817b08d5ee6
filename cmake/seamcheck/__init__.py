"""The build's seam checks (the guide: cmake/README.md).

layers      the settings a configure writes and the layers' rule: which folder may take what
messages    the refusals' texts
reply       CMake's file-API reply read into targets, one set per configuration
flags       the compile flags read as the compiler reads them: include folders and forced files
layerrules  the layer check's judgement over a reply
layercheck  the layer check the build runs (python3 cmake/seamcheck/layercheck.py SETTINGS)
depfiles    the headers each object read, from the dependency output each generator keeps
includes    the include check, the launcher of each target's link: what its objects read, judged
"""
