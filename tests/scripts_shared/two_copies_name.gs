# The other copy: the same wait, then a typed name stored on leaving the
# editor, again with all 46 keys.
scene menuMyTeam
frames 30000
frames 30000
frames 30000
frames 30000
frames 30000
frames 30000
set teamNameText.text "Owls"
call MENU.nextScene
expect globalScript.teamName == "Owls"
