# Settings every target of the project shares: strict warnings, and the
# sanitizers of the debug preset.
add_library(vesk_build_options INTERFACE)
target_compile_options(vesk_build_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(vesk_build_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)
if(VESK_SANITIZE)
    target_compile_options(vesk_build_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vesk_build_options INTERFACE -fsanitize=address,undefined)
endif()
if(VESK_BUILD_FUZZ)
    # The fuzzer follows the code it reaches; the sanitizers make a fault a finding.
    target_compile_options(vesk_build_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vesk_build_options INTERFACE -fsanitize=address,undefined)
endif()

# vesk_use_build_options(<target>...): applies the shared settings.
function(vesk_use_build_options)
    foreach(target IN LISTS ARGN)
        target_link_libraries(${target} PRIVATE vesk_build_options)
    endforeach()
endfunction()
