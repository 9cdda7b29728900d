# The exhibition with the user's own team, the Back controls on the way, and
# the loading guard: a second press while a change runs starts nothing.
scene menuMain
call menuMain.nextSceneMyTeam
call menuMain.nextScene
expect globalScript.playoffs == false
seconds 1
expect scene.name == "menuMyTeam"
frames 1
expect MENU.statusLine.line == "Team editor"
set teamNameText.InputField.text "Lions"
call menuMyTeam.nextScene
seconds 1
expect scene.name == "menuTime"
expect globalScript.teamName == "Lions"
call menuTime.back
seconds 1
expect scene.name == "menuMyTeam"
expect teamNameText.InputField.text == "Lions"
call menuMyTeam.loadPlayoffBracket
seconds 1
expect scene.name == "menuPlayoffBracket"
expect globalScript.playoffConference == 1
call menuPlayoffBracket.back
seconds 1
expect scene.name == "menuMyTeam"
call menuMyTeam.back
seconds 1
expect scene.name == "menuMain"
call menuMain.nextScene
seconds 1
call menuTeams.back
call menuTeams.nextScene
seconds 1
expect scene.name == "menuMain"
