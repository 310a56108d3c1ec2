# Every target of ours builds clean under these.
function(riposte_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
