# First session: the editor stores a name, a helmet team, a number and a tone
# in the settings file both sessions share, and picks a celebration.
scene menuMyTeam
frames 1
set teamNameText.text "Ærø Owls"
call MENU.pickHelmet
call helmetEditorSaints.buttonHelmet.teamSelect
set numberText.text "-12"
call MENU.setNumber9
set numberText.text "150"
call MENU.setNumber22
call buttonSkinToneLT.buttonSkinTone.setSkinTone
call MENU.setCelebrationDab
call MENU.nextScene
expect globalScript.teamName == "Ærø Owls"
seconds 1
expect scene.name == "menuTime"
