# Writes OUTPUT: a map whose entity string is longer than the 512,000 characters a map's
# entity string may take on its way to the game. Its props stand in a grid, cycle through
# the models the map start may rewrite and carry the keys a map editor writes, so that the
# string is long while the entities stay well within the engine's edicts.
set(models
  models/props_c17/oildrum001.mdl
  models/props_junk/CinderBlock01a.mdl
  models/props_junk/wood_crate001a.mdl
  models/props_c17/oildrum001_explosive.mdl)
set(text "{\n\"classname\" \"worldspawn\"\n\"model\" \"maps/dm_long.bsp\"\n}\n")
string(APPEND text "{\n\"classname\" \"info_player_deathmatch\"\n\"origin\" \"-980 0 8\"\n\"angles\" \"0 0 0\"\n}\n")
set(count 0)
foreach(x RANGE 0 31)
  foreach(y RANGE 0 31)
    math(EXPR pick "${count} % 4")
    list(GET models ${pick} model)
    math(EXPR ox "${x} * 60 - 930")
    math(EXPR oy "${y} * 60 - 930")
    string(APPEND text
      "{\n\"classname\" \"prop_physics_multiplayer\"\n\"model\" \"${model}\"\n"
      "\"targetname\" \"prop_${count}\"\n\"origin\" \"${ox} ${oy} 24\"\n\"angles\" \"0 0 0\"\n"
      "\"spawnflags\" \"256\"\n\"skin\" \"0\"\n\"fademindist\" \"-1\"\n\"fademaxdist\" \"0\"\n\"fadescale\" \"1\"\n"
      "\"inertiaScale\" \"1.0\"\n\"massScale\" \"0\"\n\"physdamagescale\" \"0.1\"\n\"minhealthdmg\" \"0\"\n"
      "\"damagetoenablemotion\" \"0\"\n\"forcetoenablemotion\" \"0\"\n\"nodamageforces\" \"0\"\n"
      "\"shadowcastdist\" \"0\"\n\"disableshadows\" \"0\"\n\"rendercolor\" \"255 255 255\"\n\"renderamt\" \"255\"\n"
      "\"ExplodeDamage\" \"0\"\n\"ExplodeRadius\" \"0\"\n\"PerformanceMode\" \"0\"\n\"pressuredelay\" \"0\"\n}\n")
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
string(LENGTH "${text}" length)
if(length LESS_EQUAL 512000)
  message(FATAL_ERROR "the long map holds only ${length} characters")
endif()
file(WRITE ${OUTPUT} "${text}")
