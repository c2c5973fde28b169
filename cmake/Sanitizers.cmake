# VELKARO_SANITIZE is a comma list handed to -fsanitize (address,undefined or thread).
if(VELKARO_SANITIZE)
  add_compile_options(-fsanitize=${VELKARO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${VELKARO_SANITIZE})
endif()
# Fuzzing needs the coverage of everything the targets reach, not only of their own files.
if(VELKARO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELKARO_FUZZ needs clang (the fuzz preset uses clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
