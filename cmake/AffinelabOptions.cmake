# Every target of the project links affinelab_options: warnings on, and the
# arithmetic done exactly in the order the code writes it (no fused
# multiply-add, no fast-math), so matrices and pixels come out bit for bit the
# same on every build. Included by the main build and by fuzz/.
if(NOT TARGET affinelab_options)
  add_library(affinelab_options INTERFACE)
  target_compile_options(affinelab_options INTERFACE
    -Wall -Wextra -Wpedantic -ffp-contract=off -fno-fast-math)
endif()
