# Cross build for 64-bit ARM Linux, the phones' processor, with Debian's cross compiler
# against Debian's arm64 libraries installed beside the machine's own (multiarch:
# headers shared under /usr/include, libraries under /usr/lib/aarch64-linux-gnu).
# Built programs run here under user-mode emulation: CTest and test discovery start them
# through the emulator below.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Only the target's libraries and package files, never the build machine's; programs
# (pkg-config, the shells of the tests) still come from the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)

find_program(MG_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MG_QEMU_AARCH64})
