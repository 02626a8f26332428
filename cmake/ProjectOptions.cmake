# Settings every target of the project links: warnings and, when asked, sanitizers.

add_library(kronolis_options INTERFACE)

target_compile_options(kronolis_options INTERFACE
  -Wall        # the common set of useful warnings
  -Wextra      # unused parameters, signed/unsigned comparisons and the like
  -Wpedantic   # anything outside standard C++20
  -Wshadow     # a local hiding a member is a classic source of wrong state
  -Wnon-virtual-dtor  # a polymorphic base must be destroyed through its base
)

if(KRONOLIS_SANITIZE)
  target_compile_options(kronolis_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(kronolis_options INTERFACE -fsanitize=address,undefined)
endif()

if(KRONOLIS_FUZZ)
  # Instrument the libraries for coverage; the fuzz targets add the libFuzzer driver.
  target_compile_options(kronolis_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(kronolis_options INTERFACE -fsanitize=address,undefined)
endif()
