# The games that the build holds: those that can be played to their end. A game that is still being made is built
# beside them, in a build folder of its own, with -DMISTRELWOOD_GAMES_IN_MAKING=game03 (a list).
set(MISTRELWOOD_GAMES game01 game02 game03 game04 game05 game06 game07 game08)
set(MISTRELWOOD_GAMES_IN_MAKING "" CACHE STRING "Folders of games that are being made, built beside the finished ones")
list(APPEND MISTRELWOOD_GAMES ${MISTRELWOOD_GAMES_IN_MAKING})
list(REMOVE_DUPLICATES MISTRELWOOD_GAMES)
