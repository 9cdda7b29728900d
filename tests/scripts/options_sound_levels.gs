# The master level and the sound switch move together: a level of 0 is the
# switch off, raising it turns the switch on, and the switch turned on with
# the level at 0 brings the level back to full. globalScript.soundFX keeps
# its own meaning throughout.
scene Stadium
frames 1
expect PAUSE.gameOptions.masterLevel == 100
set PAUSE.gameOptions.masterLevel 0
frames 2
expect buttonSound.soundSwitch.soundOn == false
expect buttonSound.Button.label == "SOUND OFF"
call buttonSound.soundSwitch.toggleSound
frames 1
expect buttonSound.soundSwitch.soundOn == true
expect PAUSE.gameOptions.masterLevel == 100
# The switch off reads as a level of 0; the level comes back when it is on.
call buttonSound.soundSwitch.toggleSound
frames 1
expect PAUSE.gameOptions.masterLevel == 0
call buttonSound.soundSwitch.toggleSound
frames 1
expect PAUSE.gameOptions.masterLevel == 100
# The options page of the pause panel: its rows, then Back to the panel.
call pauseMenu.pause
call buttonOptions.press
expect optionsPanel.active == true
expect pausePanel.active == true
expect PAUSE.statusLine.line == "Options"
call optionMasterLevelLower.optionControl.press
expect optionMasterLevel.text == "90%"
call buttonOptionsBack.press
expect optionsPanel.active == false
expect PAUSE.statusLine.line == "Paused"
expect buttonSoundSwitch.Button.label == "Sound: on"
call buttonOptions.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
call optionMasterLevelLower.optionControl.press
expect optionMasterLevel.text == "0%"
call buttonOptionsBack.press
expect buttonSoundSwitch.Button.label == "Sound: off"
expect globalScript.soundFX == true
call pauseMenu.resume
frames 1
expect PAUSE.gameOptions.masterLevel == 0
expect buttonSound.soundSwitch.soundOn == false
