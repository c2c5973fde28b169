# VELKARO_SANITIZE is a comma list handed to -fsanitize (address,undefined or thread).
if(VELKARO_SANITIZE)
  add_compile_options(-fsanitize=${VELKARO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${VELKARO_SANITIZE})
endif()
