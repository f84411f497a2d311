if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 frees the temporaries of a co_await twice. Install clang-19, or let ./run do it.")
endif()

option(ORLEP_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ORLEP_SANITIZE_THREADS "Build with ThreadSanitizer" OFF)
option(ORLEP_FUZZ "Instrument everything for libFuzzer, and build the fuzzers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds would make a seed play differently on different processors.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
include_directories(${PROJECT_SOURCE_DIR})

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
    # The std::stable_sort of libstdc++ 12 calls a function that it deprecates itself.
    add_compile_options(-Wno-deprecated-declarations)
    add_link_options(-fuse-ld=lld)
    # Thin archives only list their objects, so an edit does not copy a whole library.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

if(ORLEP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(keep-libraries-loaded OBJECT cmake/KeepLibrariesLoaded.cpp)
    # Every program, including those that the build runs to bake the assets.
    link_libraries(keep-libraries-loaded)
endif()

if(ORLEP_SANITIZE_THREADS)
    if(ORLEP_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer cannot share a build with AddressSanitizer: pick one of the two")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_library(thread-sanitizer-options OBJECT cmake/ThreadSanitizerOptions.cpp)
    target_compile_definitions(thread-sanitizer-options
                               PRIVATE ORLEP_THREAD_SANITIZER_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/cmake/thread-sanitizer.supp")
    # Every program, including those that the build runs to bake the assets.
    link_libraries(thread-sanitizer-options)
endif()

if(ORLEP_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
