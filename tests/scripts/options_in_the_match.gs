# Each option's effect in the match, set through the script fields.
# Colour-safe uniforms: the Steelers' black jerseys are too close to the
# Saints' for some kinds of colour vision, so the computer changes to its
# light away uniform and the markers change shape; off again, all goes back.
set globalScript.teamNamePlayer "Saints"
set globalScript.teamNameComputer "Steelers"
scene StadiumFormation
frames 2
expect computerDL1/Jersey.texture == "Textures/jerseys/jerseySteelers"
expect circleTargetX.sprite == "Sprites/UI/circleTarget"
expect awayUniform.away == false
set PAUSE.gameOptions.colourSafe 1
frames 2
expect awayUniform.away == true
expect computerDL1/Jersey.texture == "Textures/jerseys/jerseyAwaySteelers"
expect computerDL1/Pants.texture == "Textures/pants/pantsAwaySteelers"
expect playerQB/Jersey.texture == "Textures/jerseys/jerseySaints"
expect circleTargetX.sprite == "Sprites/UI/circleTargetSafe"
expect lineToGainLine.texture == "Textures/lineDashed"
expect markerShapes.shaped == true
set PAUSE.gameOptions.colourSafe 0
frames 2
expect computerDL1/Jersey.texture == "Textures/jerseys/jerseySteelers"
expect circleTargetX.sprite == "Sprites/UI/circleTarget"
# Haptics: one pulse for a tackle, none with the switch off.
expect PAUSE.hapticEvents.pulses == 0
set globalScript.gameTackled true
frames 1
expect PAUSE.hapticEvents.pulses == 1
set globalScript.gameTackled false
set PAUSE.gameOptions.haptics 0
frames 2
set globalScript.gameTackled true
frames 1
expect PAUSE.hapticEvents.pulses == 1
# Left-handed: the action buttons change sides (their places: the layout tests).
expect touchLayout.mirrored == false
set PAUSE.gameOptions.leftHanded 1
frames 2
expect touchLayout.mirrored == true
# Text size: the help grows, no further than the factor.
expect helpPanel.Text.fontSize == 21.0
set PAUSE.gameOptions.textSize 125
frames 2
expect helpPanel.Text.fontSize > 21.0
expect helpPanel.Text.fontSize <= 26.25
set PAUSE.gameOptions.textSize 100
frames 2
expect helpPanel.Text.fontSize == 21.0
# Reduced motion: no shake of the stands, no jumping crowd.
set PAUSE.gameOptions.reducedMotion 1
frames 2
call stadium.stadiumShake.startShake
expect stadium.stadiumShake.startShaking == false
set globalScript.scoreHome 7
frames 30
expect standsLeftCrowd2.position.y == 7.4
set PAUSE.gameOptions.reducedMotion 0
set globalScript.scoreHome 14
frames 30
expect standsLeftCrowd2.position.y > 7.4
call stadium.stadiumShake.startShake
expect stadium.stadiumShake.startShaking == true
