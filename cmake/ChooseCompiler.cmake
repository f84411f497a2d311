# Runs before project(): the system's default compiler is not one that can build the game.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(ORLEP_CLANG clang++-19)
    if(ORLEP_CLANG)
        set(CMAKE_CXX_COMPILER ${ORLEP_CLANG})
    endif()
endif()

find_program(ORLEP_CCACHE ccache)
if(ORLEP_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ORLEP_CCACHE})
endif()
