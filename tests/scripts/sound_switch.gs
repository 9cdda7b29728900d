# The master sound switch is reachable from scripts: on by default, off after one press.
# The pause panel's Sound control flips the same switch, and globalScript.soundFX
# (which the game resets at every game over) is left as it was.
scene Stadium
frames 1
expect buttonSound.soundSwitch.soundOn == true
call buttonSound.soundSwitch.toggleSound
expect buttonSound.soundOn == false
call buttonSound.soundSwitch.toggleSound
expect buttonSound.soundOn == true
call pauseMenu.pause
call buttonSoundSwitch.press
expect buttonSound.soundOn == false
expect buttonSoundSwitch.Button.label == "Sound: off"
expect globalScript.soundFX == true
call buttonSoundSwitch.press
expect buttonSound.soundOn == true
expect buttonSoundSwitch.Button.label == "Sound: on"
