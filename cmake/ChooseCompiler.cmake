# Runs before project(): the system's default compiler is not one that can build the game.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(ORLEP_CLANG clang++-19)
    if(ORLEP_CLANG)
        set(CMAKE_CXX_COMPILER ${ORLEP_CLANG})
    endif()
endif()

# Every library compiles with a precompiled header, and ccache refuses to cache such a compile unless it may overlook
# the header's defines and time macros: without that a fresh build folder compiles everything again, warm cache or not.
# Clang's -fno-pch-timestamp (Settings.cmake) keeps the header's own hash the same from one build to the next.
find_program(ORLEP_CCACHE ccache)
if(ORLEP_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${ORLEP_CCACHE})
endif()
