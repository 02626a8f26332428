# Settings every target of the project links: warnings and, when asked, sanitizers.

add_library(kronolis_options INTERFACE)

target_compile_options(kronolis_options INTERFACE
  -Wall        # the common set of useful warnings
  -Wextra      # unused parameters, signed/unsigned comparisons and the like
  -Wpedantic   # anything outside standard C++20
  -Wshadow     # a local hiding a member is a classic source of wrong state
  -Wnon-virtual-dtor  # a polymorphic base must be destroyed through its base
  -Wconversion        # a value narrowed without a word: a key, a size or a pixel cut short
  -Wsign-conversion   # a negative int taken as a huge index or size
  -Wold-style-cast    # a C cast can drop const or reinterpret where a named cast would refuse
  -Wnull-dereference  # a path where the optimiser sees a null pointer used
  -Woverloaded-virtual  # an overload that hides a base's virtual instead of overriding it
  -Wcast-qual         # a cast that drops const
)

# CI turns every warning into an error, so that none lands; a developer's build only shows them.
option(KRONOLIS_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
if(KRONOLIS_WARNINGS_AS_ERRORS)
  target_compile_options(kronolis_options INTERFACE -Werror)
endif()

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
