# The options screen: reached from the main menu, announced on the status
# line, its rows step their options and show the stored value, and Back
# returns to the main menu. Every option starts at its default.
scene menuMain
call menuMain.nextSceneOptions
seconds 1
expect scene.name == "menuOptions"
frames 1
expect MENU.statusLine.line == "Options"
expect gameOptions.masterLevel == 100
expect gameOptions.effectsLevel == 100
expect gameOptions.crowdLevel == 100
expect gameOptions.leftHanded == 0
expect gameOptions.largeButtons == 0
expect gameOptions.helpPanel == 1
expect gameOptions.colourSafe == 0
expect gameOptions.textSize == 100
expect gameOptions.reducedMotion == 0
expect gameOptions.haptics == 1
expect optionTextSize.Button.label == "100%"
expect optionMasterLevel.text == "100%"
# A choice steps round its values; a level moves by tens and stops at its ends.
call optionTextSize.optionControl.press
call optionTextSize.optionControl.press
frames 1
expect gameOptions.textSize == 150
expect optionTextSize.Button.label == "150%"
call optionTextSize.optionControl.press
frames 1
expect gameOptions.textSize == 100
call optionMasterLevelRaise.optionControl.press
call optionCrowdLevelLower.optionControl.press
call optionCrowdLevelLower.optionControl.press
frames 1
expect gameOptions.masterLevel == 100
expect gameOptions.crowdLevel == 80
expect optionCrowdLevel.text == "80%"
call optionColourSafe.optionControl.press
frames 1
expect gameOptions.colourSafe == 1
expect optionColourSafe.Button.label == "On"
# A field written by a script is stored, and the row follows it.
set gameOptions.effectsLevel 30
frames 2
expect optionEffectsLevel.text == "30%"
call menuOptions.back
seconds 1
expect scene.name == "menuMain"
call menuMain.nextSceneOptions
seconds 1
frames 1
expect gameOptions.effectsLevel == 30
expect gameOptions.crowdLevel == 80
