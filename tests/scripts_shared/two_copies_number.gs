# One of two copies of the game running at once on one settings file: the
# editor opens (reading the store), stays open a while, then stores a number
# with all 46 keys from its fields, which know nothing of the other copy.
scene menuMyTeam
frames 30000
frames 30000
frames 30000
frames 30000
frames 30000
frames 30000
set numberText.text "42"
call MENU.setNumber9
expect globalScript.numPlayer9 == 42
