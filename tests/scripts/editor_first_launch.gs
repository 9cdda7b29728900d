# The team editor at a first launch (no stored key): every start value, the
# previews' numbers and tones, every window closed.
scene menuMyTeam
frames 1
expect teamNameText.text == "Enter Name"
expect globalScript.teamName == "Enter Name"
expect globalScript.numPlayer1 == 1
expect globalScript.numPlayer11 == 1
expect globalScript.numPlayer12 == 97
expect globalScript.numbers.13 == 99
expect globalScript.numbers.22 == 21
expect globalScript.skinTone3 == 3
expect globalScript.skins.16 == 3
expect globalScript.skins.15 == 1
expect player6.uniformScript.slotInArray == 6
expect player1/rend1Object.active == true
expect player1/rend1Object.texture == "Textures/Numbers/number1"
expect player1/rend2Object.active == false
expect player12/rend1Object.active == false
expect player12/rend2Object.texture == "Textures/Numbers/number9"
expect player12/rend3Object.texture == "Textures/Numbers/number7"
expect player12.uniformScript.rend2Object == "player12/rend2Object"
expect player3/Arms.texture == "Textures/Arms/SkinTone3"
expect player3.uniformScript.skin2 == "Textures/Arms/SkinTone2"
expect player3.uniformScript.num5_2 == "Textures/Numbers/number5"
expect player15/Jersey.texture == "Textures/jerseys/jerseyChiefs"
expect buttonClose.active == false
expect buttonStart.active == false
expect windowCelebrations.active == false
expect windowHelmets.active == false
expect windowJerseyNumbers.active == false
expect windowSkins.active == false
expect windowPlay.active == false
expect MENU.menuMyTeam.celebrationName == "celebration1"
expect MENU.menuMyTeam.animCelebration == "player6"
