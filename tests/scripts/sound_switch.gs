# The master sound switch is reachable from scripts: on by default, off after one press.
scene Stadium
frames 1
expect buttonSound.soundSwitch.soundOn == true
call buttonSound.soundSwitch.toggleSound
expect buttonSound.soundOn == false
call buttonSound.soundSwitch.toggleSound
expect buttonSound.soundOn == true
