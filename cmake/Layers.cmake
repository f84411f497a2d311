# Two precompiled headers serve every library: the standard library, and for screens the framework on top of it.
set(ORLEP_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector>)
set(ORLEP_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${ORLEP_EMPTY_SOURCE} CONTENT "")
add_library(standard-headers OBJECT ${ORLEP_EMPTY_SOURCE})
target_precompile_headers(standard-headers PRIVATE ${ORLEP_STANDARD_HEADERS})

set(ORLEP_SCREEN_HEADERS
    <engine/Core/Json.h> <engine/Core/Time.h> <engine/Scene/Tween.h> <engine/Scene/World.h>
    <framework/Common/Presenter.h> <framework/UI/ModalViewBase.h>)
add_library(screen-headers OBJECT ${ORLEP_EMPTY_SOURCE})
target_precompile_headers(screen-headers PRIVATE ${ORLEP_STANDARD_HEADERS} ${ORLEP_SCREEN_HEADERS})

# Every .cpp file below the folders, but for a program's Main.cpp.
function(orlep_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${result} ${ORLEP_EMPTY_SOURCE} ${sources} PARENT_SCOPE)
endfunction()

# A folder as a library. Third-party libraries stay private to the folder that names them.
function(orlep_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg SCREENS "" USES)
    orlep_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    if(arg_SCREENS)
        target_precompile_headers(${name} REUSE_FROM screen-headers)
    else()
        target_precompile_headers(${name} REUSE_FROM standard-headers)
    endif()
    foreach(used IN LISTS arg_USES)
        if(used MATCHES "::")
            target_link_libraries(${name} PRIVATE ${used})
        else()
            target_link_libraries(${name} PUBLIC ${used})
        endif()
    endforeach()
endfunction()

# Every program, without the tests.
add_custom_target(programs)

# A program: the Main.cpp of a folder on top of its libraries.
function(orlep_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/Main.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(programs ${name})
endfunction()

# Loops over every pixel or byte are unusably slow without the optimiser, so these files get it in every build.
function(orlep_always_optimise)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
