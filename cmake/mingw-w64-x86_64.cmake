# Cross-compiling for 64-bit Windows with Debian's mingw-w64. The -posix compilers: the -win32
# ones have no std::thread. Everything is linked statically, so an executable needs no DLL of
# the compiler's beside it; Wine runs what the build runs (the tests' discovery, ctest).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZOLVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZOLVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZOLVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZOLVANE_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZOLVANE_MINGW})
# Qt for Windows, as scripts/build-qt-windows.sh builds it: its own root, searched like the
# compiler's.
if(ZOLVANE_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZOLVANE_QT_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH /)
endif()
# Leptonica and Tesseract, as scripts/build-tesseract-windows.sh builds them: the same.
if(ZOLVANE_TESSERACT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZOLVANE_TESSERACT_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH /)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(ZOLVANE_WINE NAMES wine wine64)
if(ZOLVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-test.sh
    ${ZOLVANE_WINE})
endif()
