#include "state/globalScript.h"

using platform::ClassBuilder;
using G = globalScript;

void globalScript::describe(ClassBuilder<globalScript>& c) {
    c.staticField("difficulty", &G::difficulty)
        .staticField("time", &G::time)
        .staticField("maxStamina", &G::maxStamina)
        .staticField("soundFX", &G::soundFX)
        .staticField("teamName", &G::teamName)
        .staticField("teamNamePlayer", &G::teamNamePlayer)
        .staticField("teamNameComputer", &G::teamNameComputer)
        .staticField("playoffs", &G::playoffs)
        .staticField("playoffRound", &G::playoffRound)
        .staticField("playoffConference", &G::playoffConference)
        .staticField("celebrationName", &G::celebrationName)
        .staticField("unlockedCelebrations", &G::unlockedCelebrations)
        .staticField("unlockedCelebrations1", &G::unlockedCelebrations1)
        .staticField("unlockedCelebrations2", &G::unlockedCelebrations2)
        .staticField("onOffense", &G::onOffense)
        .staticField("lineOfScrimmage", &G::lineOfScrimmage)
        .staticField("lineToGain", &G::lineToGain)
        .staticField("down", &G::down)
        .staticField("startingYardage", &G::startingYardage)
        .staticField("scoreHome", &G::scoreHome)
        .staticField("scoreVisitor", &G::scoreVisitor)
        .staticField("gamePaused", &G::gamePaused)
        .staticField("ballSnapped", &G::ballSnapped)
        .staticField("gameTackled", &G::gameTackled)
        .staticField("touchdown", &G::touchdown)
        .staticField("conversionAttempt", &G::conversionAttempt)
        .staticField("conversionGood", &G::conversionGood)
        .staticField("showTouchdownOffense", &G::showTouchdownOffense)
        .staticField("showTouchdownDefense", &G::showTouchdownDefense)
        .staticField("safety", &G::safety)
        .staticField("ballPassed", &G::ballPassed)
        .staticField("passPlay", &G::passPlay)
        .staticField("handingOff", &G::handingOff)
        .staticField("shotgun", &G::shotgun)
        .staticField("shotGunSnapped", &G::shotGunSnapped)
        .staticField("interception", &G::interception)
        .staticField("fumble", &G::fumble)
        .staticField("bigHitPossible", &G::bigHitPossible)
        .staticField("bigHit", &G::bigHit)
        .staticField("formation", &G::formation)
        .staticField("kickReturn", &G::kickReturn)
        .staticField("kickReturnKicked", &G::kickReturnKicked)
        .staticField("kickOff", &G::kickOff)
        .staticField("kickOffKicked", &G::kickOffKicked)
        .staticField("kickOffMiddle", &G::kickOffMiddle)
        .staticField("kickOffLt", &G::kickOffLt)
        .staticField("kickOffOnside", &G::kickOffOnside)
        .staticField("extraPoint", &G::extraPoint)
        .staticField("extraPointAccurate", &G::extraPointAccurate)
        .staticField("extraPointSnapped", &G::extraPointSnapped)
        .staticField("extraPointKicked", &G::extraPointKicked)
        .staticField("gameStarted", &G::gameStarted)
        .staticField("cameraSet", &G::cameraSet)
        .staticField("speedSetOffense", &G::speedSetOffense)
        .staticField("speedSetDefense", &G::speedSetDefense);
    for (int i = 1; i <= 22; ++i) c.staticField("numPlayer" + std::to_string(i), &G::numPlayer[i]);
    for (int i = 1; i <= 22; ++i) c.staticField("skinTone" + std::to_string(i), &G::skinTone[i]);
    // The arrays read as absent until created; "numbers.N" paths reach entries.
    for (int i = 0; i <= 22; ++i) {
        c.readOnly("numbers." + std::to_string(i), platform::ValueType::Int,
                   [i](const G&) { return G::numbers ? platform::Value((*G::numbers)[i]) : platform::Value(); });
        c.readOnly("skins." + std::to_string(i), platform::ValueType::Int,
                   [i](const G&) { return G::skins ? platform::Value((*G::skins)[i]) : platform::Value(); });
    }
    c.readOnly("numbers", platform::ValueType::Bool, [](const G&) {
        return G::numbers ? platform::Value(true) : platform::Value();
    });
    c.readOnly("skins", platform::ValueType::Bool, [](const G&) {
        return G::skins ? platform::Value(true) : platform::Value();
    });
    c.staticField("statsPassAttempts", &G::statsPassAttempts)
        .staticField("statsCompletions", &G::statsCompletions)
        .staticField("statsRushYards", &G::statsRushYards)
        .staticField("statsPassYards", &G::statsPassYards)
        .staticField("statsTotalYards", &G::statsTotalYards)
        .staticField("statsTouchdowns", &G::statsTouchdowns)
        .staticField("statsTackles", &G::statsTackles)
        .staticField("statsInterceptions", &G::statsInterceptions)
        .staticField("statsFumbleRecoveries", &G::statsFumbleRecoveries)
        .staticField("statsSafeties", &G::statsSafeties)
        .staticField("statsYardsAllowed", &G::statsYardsAllowed)
        .staticField("ballCarrier", &G::ballCarrier)
        .staticField("canPass", &G::canPass)
        .staticField("play", &G::play)
        .staticField("tackled", &G::tackled)
        .staticField("yardline", &G::yardline)
        .staticField("yardlinePixel", &G::yardlinePixel)
        .staticField("extraPointKickedDefense", &G::extraPointKickedDefense)
        .staticField("extraPointSnappedDefense", &G::extraPointSnappedDefense);
    c.staticOp("resetGlobalVars", &G::resetGlobalVars);
    c.staticOp("restoreStartValues", &G::restoreStartValues);
}
GRIDIRON_DEFINE_COMPONENT(globalScript, platform::Component)

void globalScript::resetGlobalVars() {
    difficulty = 1;
    time = 300.0f;
    maxStamina = 200.0f;
    soundFX = true;

    onOffense = true;
    lineOfScrimmage = 65.0f;
    lineToGain = 0.0f;
    down = 0;
    startingYardage = 0.0f;
    scoreHome = 0;
    scoreVisitor = 0;

    gamePaused = true;
    ballSnapped = false;
    gameTackled = false;
    touchdown = false;
    conversionAttempt = false;
    conversionGood = false;
    showTouchdownOffense = false;
    showTouchdownDefense = false;
    safety = false;
    ballPassed = false;
    passPlay = false;
    handingOff = false;
    shotgun = false;
    shotGunSnapped = false;
    interception = false;
    fumble = false;
    bigHitPossible = false;
    bigHit = false;
    formation.reset();

    kickReturn = true;
    kickReturnKicked = false;
    kickOff = false;
    kickOffKicked = false;
    kickOffMiddle = true;
    kickOffLt = false;
    kickOffOnside = false;
    extraPoint = false;
    extraPointAccurate = true;
    extraPointSnapped = false;
    extraPointKicked = false;

    gameStarted = false;
    cameraSet = false;
    speedSetOffense = false;
    speedSetDefense = false;

    statsPassAttempts = 0;
    statsCompletions = 0;
    statsRushYards = 0;
    statsPassYards = 0;
    statsTotalYards = 0;
    statsTouchdowns = 0;
    statsTackles = 0;
    statsInterceptions = 0;
    statsFumbleRecoveries = 0;
    statsSafeties = 0;
    statsYardsAllowed = 0;

    ballCarrier = nullptr;
    canPass = false;
    play.reset();
    tackled = false;
    yardline = 0.0f;
    yardlinePixel = 55.0f;
    extraPointKickedDefense = false;
    extraPointSnappedDefense = false;
}

void globalScript::restoreStartValues() {
    resetGlobalVars();
    teamName = "Enter Name";
    teamNamePlayer = "Chiefs";
    teamNameComputer = "Buccaneers";
    playoffs = false;
    playoffRound = 1;
    playoffConference = 1;
    celebrationName = "celebration1";
    unlockedCelebrations = false;
    unlockedCelebrations1 = true;
    unlockedCelebrations2 = true;
    numPlayer = kStartNumbers;
    skinTone = kStartSkinTones;
    numbers.reset();
    skins.reset();
}
