# Writes OUTPUT: a map crowded with 2,000 props, for the engine's traces and the physics step
# under load. They stand in a grid 44 units apart over the whole arena, cycling through the
# models the game sizes, and every fifth starts 100 units above the floor, so that the first
# frames have bodies falling among bodies at rest. A spawn point in each corner.
set(models
  models/props_c17/oildrum001.mdl
  models/props_junk/wood_crate001a.mdl
  models/props_junk/CinderBlock01a.mdl
  models/props_c17/oildrum001_explosive.mdl
  models/props_interiors/Furniture_chair01a.mdl)
set(text "{\n\"classname\" \"worldspawn\"\n\"model\" \"maps/dm_crowd.bsp\"\n}\n")
foreach(corner "-1000 -1000 0 45" "1000 -1000 0 135" "1000 1000 0 -135" "-1000 1000 0 -45")
  separate_arguments(corner)
  list(GET corner 0 cx)
  list(GET corner 1 cy)
  list(GET corner 3 yaw)
  string(APPEND text "{\n\"classname\" \"info_player_deathmatch\"\n\"origin\" \"${cx} ${cy} 0\"\n"
    "\"angles\" \"0 ${yaw} 0\"\n}\n")
endforeach()
set(count 0)
foreach(x RANGE 0 44)
  foreach(y RANGE 0 44)
    if(count LESS 2000)
      math(EXPR pick "${count} % 5")
      list(GET models ${pick} model)
      math(EXPR ox "${x} * 44 - 968")
      math(EXPR oy "${y} * 44 - 968")
      math(EXPR lifted "${count} % 5")
      if(lifted EQUAL 0)
        set(oz 100)
      else()
        set(oz 0)
      endif()
      string(APPEND text
        "{\n\"classname\" \"prop_physics_multiplayer\"\n\"model\" \"${model}\"\n"
        "\"targetname\" \"crowd_${count}\"\n\"origin\" \"${ox} ${oy} ${oz}\"\n\"angles\" \"0 0 0\"\n}\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()
file(WRITE ${OUTPUT} "${text}")
