# Sourced by ./test and ./run: compile through ccache when it is installed. Paths below this
# clone enter the cache key relative to it (CCACHE_BASEDIR) and the build folder's own path not
# at all (CCACHE_NOHASHDIR), so every clone of the repository shares one cache. Settings already
# in the environment win.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  # The precompiled headers' macros and time stamps do not change what they compile to.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  # Key a compile on the headers the compiler lists (-MD, which every build here passes) instead
  # of running the preprocessor first: a miss, which is every compile on a cold cache, then
  # costs what the compile costs and not a third of a second more.
  export CCACHE_DEPEND="${CCACHE_DEPEND:-true}"
fi
