# Typed numbers, text that is no number, the skin-tone ring, a helmet change
# and the celebrations with and without the unlock.
scene menuMyTeam
frames 1
call MENU.pickJerseyNumbers
expect windowJerseyNumbers.active == true
expect buttonClose.active == true
set numberText.text " +7 "
call MENU.setNumber3
expect globalScript.numPlayer3 == 7
expect globalScript.numbers.3 == 7
expect player3/rend1Object.texture == "Textures/Numbers/number7"
set numberText.text "73"
call MENU.setNumber3
expect player3/rend1Object.active == false
expect player3/rend2Object.texture == "Textures/Numbers/number7"
expect player3/rend3Object.texture == "Textures/Numbers/number3"
# Not numbers: nothing changes.
set numberText.text "0x10"
call MENU.setNumber3
set numberText.text ""
call MENU.setNumber3
set numberText.text "1 2"
call MENU.setNumber3
set numberText.text "99999999999"
call MENU.setNumber3
expect globalScript.numPlayer3 == 73
expect globalScript.numbers.3 == 73
# The skin-tone ring of slot 6 (tone 3 at the start).
call MENU.pickSkinTone
expect windowSkins.active == true
expect windowJerseyNumbers.active == false
call buttonSkinToneQB.buttonSkinTone.setSkinTone
expect globalScript.skinTone6 == 1
expect globalScript.skins.6 == 1
frames 1
expect player6/Arms.texture == "Textures/Arms/SkinTone1"
expect player6/Face.texture == "Textures/Arms/SkinTone1"
expect buttonSkinToneQB.sprite == "Textures/Arms/SkinTone1"
call buttonSkinToneQB.buttonSkinTone.setSkinTone
call buttonSkinToneQB.buttonSkinTone.setSkinTone
expect globalScript.skinTone6 == 3
frames 1
expect player6/Hands.texture == "Textures/Arms/SkinTone3"
# A helmet: the previews follow in the next frame; the computer's team stays.
call MENU.pickHelmet
call helmetEditorRavens.buttonHelmet.teamSelect
expect globalScript.teamNamePlayer == "Ravens"
expect globalScript.teamNameComputer == "Buccaneers"
frames 1
expect player20/helmet.texture == "Textures/helmets/helmetRavens"
# Celebrations.
call MENU.pickCelebrations
expect windowCelebrations.active == true
expect player6.state == "celebration1"
expect globalScript.unlockedCelebrations == false
call MENU.setCelebrationSpin
expect globalScript.unlockedCelebrations == true
expect globalScript.celebrationName == "celebrationSpin"
expect player6.state == "celebrationSpin"
set globalScript.unlockedCelebrations2 false
call MENU.setCelebrationHulk
expect globalScript.celebrationName == "celebrationSpin"
expect player6.state == "celebrationSpin"
set globalScript.unlockedCelebrations2 true
call MENU.setCelebrationPointToSky
expect globalScript.celebrationName == "celebrationPointToSky"
expect MENU.menuMyTeam.celebrationName == "celebrationPointToSky"
expect player6.state == "celebrationPointToSky"
