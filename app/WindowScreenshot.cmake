# The game screen in a window on SDL's offscreen driver: the screenshot must show a screen a
# player can read (at least a quarter of it more than the background colour), and the soft
# and hard counters must be on it; their texts at the moment of the shot are printed.
#   cmake -DMINE=<mine> -DPNGSTAT=<png-stat> -DSHOT=<png> -DDATA=<folder> -P WindowScreenshot.cmake
if(NOT MINE OR NOT PNGSTAT OR NOT SHOT OR NOT DATA)
  message(FATAL_ERROR "MINE, PNGSTAT, SHOT and DATA must be set")
endif()
file(REMOVE_RECURSE "${DATA}")
file(REMOVE "${SHOT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen "${MINE}" --seconds 4 --screenshot "${SHOT}" --data-dir "${DATA}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mine failed (${rc}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "screenshot [^\n]* soft=\"[^\"]+\" hard=\"[^\"]+\"")
  message(FATAL_ERROR "mine printed no soft and hard counters with the screenshot:\n${out}\n${err}")
endif()
string(REGEX MATCH "screenshot [^\n]*" line "${out}")
message(STATUS "${line}")
execute_process(COMMAND "${PNGSTAT}" "${SHOT}" --min 0.25 OUTPUT_VARIABLE stat ERROR_VARIABLE staterr RESULT_VARIABLE statrc)
message(STATUS "${stat}")
if(NOT statrc EQUAL 0)
  message(FATAL_ERROR "the screenshot is too empty:\n${stat}${staterr}")
endif()
