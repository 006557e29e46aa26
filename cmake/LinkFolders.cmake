# Links each folder of FROM into TO, so that a changed or new file in it needs no build.
file(GLOB folders RELATIVE ${FROM} ${FROM}/*)
foreach(folder IN LISTS folders)
    if(NOT EXISTS ${TO}/${folder})
        file(CREATE_LINK ${FROM}/${folder} ${TO}/${folder} SYMBOLIC)
    endif()
endforeach()
