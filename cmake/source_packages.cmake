# The third-party libraries of the Windows cross build, built from Debian's own source packages
# that scripts/setup.sh unpacks into ZOLVANE_SOURCE_PACKAGES (Debian ships none of them built
# for Windows). Each gets the target name that find_package gives it on Linux, so the layers
# link the same names on both.

function(zolvane_source_package var name)
  file(GLOB found LIST_DIRECTORIES true ${ZOLVANE_SOURCE_PACKAGES}/${name}-*)
  if(NOT found)
    message(FATAL_ERROR "No ${name} source in ${ZOLVANE_SOURCE_PACKAGES}: run "
                        "ZOLVANE_WINDOWS=1 bash scripts/setup.sh")
  endif()
  list(GET found 0 dir)
  set(${var} ${dir} PARENT_SCOPE)
endfunction()

# pugixml: its one source file.
zolvane_source_package(PUGIXML_DIR pugixml)
add_library(zolvane_pugixml STATIC ${PUGIXML_DIR}/src/pugixml.cpp)
target_include_directories(zolvane_pugixml SYSTEM PUBLIC ${PUGIXML_DIR}/src)
add_library(pugixml::pugixml ALIAS zolvane_pugixml)

# cpp-httplib: the whole single header, without TLS or compression (the quote service is HTTP).
zolvane_source_package(HTTPLIB_DIR cpp-httplib)
add_library(zolvane_httplib INTERFACE)
target_include_directories(zolvane_httplib SYSTEM INTERFACE ${HTTPLIB_DIR})
target_link_libraries(zolvane_httplib INTERFACE ws2_32 crypt32)
set(ZOLVANE_HTTPLIB zolvane_httplib)

# FreeType, for the simulated desktop's text: its own CMake build, with none of its optional
# companions.
zolvane_source_package(FREETYPE_DIR freetype)
set(FT_DISABLE_ZLIB ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BZIP2 ON CACHE BOOL "" FORCE)
set(FT_DISABLE_PNG ON CACHE BOOL "" FORCE)
set(FT_DISABLE_HARFBUZZ ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BROTLI ON CACHE BOOL "" FORCE)
set(SKIP_INSTALL_ALL ON CACHE BOOL "" FORCE)
add_subdirectory(${FREETYPE_DIR} ${CMAKE_BINARY_DIR}/freetype EXCLUDE_FROM_ALL SYSTEM)
add_library(Freetype::Freetype ALIAS freetype)

# GoogleTest from the sources Debian installs with the googletest package.
if(ZOLVANE_TESTS)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

# Google Benchmark, for the benchmarks run under Wine: the library alone.
if(ZOLVANE_BENCH)
  zolvane_source_package(BENCHMARK_DIR benchmark)
  set(BENCHMARK_ENABLE_TESTING OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_INSTALL OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_WERROR OFF CACHE BOOL "" FORCE)
  # Debian's source reads no version from git; "0.0.0" makes it take its project's.
  set(GIT_VERSION 0.0.0)
  add_subdirectory(${BENCHMARK_DIR} ${CMAKE_BINARY_DIR}/benchmark EXCLUDE_FROM_ALL SYSTEM)
endif()
