# The dev build's sanitizers. Every finding stops the program (no recovery), so a test that
# reaches undefined behaviour fails; float-cast-overflow catches a real too large for the integer
# it is turned into, which -fsanitize=undefined leaves out.
if(RIPOSTE_SANITIZE)
  set(RIPOSTE_SANITIZERS -fsanitize=address,undefined,float-cast-overflow)
  add_compile_options(${RIPOSTE_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(${RIPOSTE_SANITIZERS})
endif()
