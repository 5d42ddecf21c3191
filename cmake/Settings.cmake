# The settings that are supplied with the build: `cmake -B build -DMISTRELWOOD_TIME_SERVER=http://…`.
# A build with none of them is a whole game.

set(MISTRELWOOD_SETTING_ROWS "")

# setting(<member of contract::Settings> <name> <default> <help>)
# The value reaches C++ as hexadecimal escapes, so that no character in it can end the string.
function(setting member name default help)
  set(MISTRELWOOD_${name} "${default}" CACHE STRING "${help}")
  string(HEX "${MISTRELWOOD_${name}}" bytes)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
  set(MISTRELWOOD_SETTING_ROWS "${MISTRELWOOD_SETTING_ROWS}    settings.${member} = \"${bytes}\";\n" PARENT_SCOPE)
endfunction()

setting(timeServer TIME_SERVER "" "Server that tells the gift box the time (http://host); empty: the device clock")
setting(moduleServer MODULE_SERVER "" "Server from which the games of slots 16 to 25 are fetched (http://host)")
foreach(slot RANGE 16 25)
  setting("moduleDigests[${slot}]" MODULE_DIGEST_${slot} "" "SHA-256 of slot ${slot}'s module file, in hexadecimal")
  # A digest that no file can have would offer a tile that never loads.
  if(NOT MISTRELWOOD_MODULE_DIGEST_${slot} MATCHES "^([0-9A-Fa-f]{64})?$")
    message(FATAL_ERROR "MISTRELWOOD_MODULE_DIGEST_${slot} is not a SHA-256 in 64 hexadecimal digits")
  endif()
endforeach()
foreach(slot RANGE 1 25)
  setting("arrWalkthroughUrl[${slot}]" WALKTHROUGH_PAGE_${slot} ""
          "Address of slot ${slot}'s walkthrough; empty: the page that ships with the build")
endforeach()

setting(promotionPage PROMOTION_PAGE "" "Address that the earn-coins panel's promotion button opens")
setting(_urlStr STORE_PAGE "" "Address of the app's store page: the rating page and the link of a share")
setting("socialPages[0]" SOCIAL_PAGE "" "Address of the maker's page on the social network")
setting("socialPages[1]" MICROBLOG_PAGE "" "Address of the maker's microblog account")
setting("socialPages[2]" PROFILE_PAGE "" "Address of the maker's profile on a second social network")
foreach(link RANGE 1 5)
  setting("gameLinks[${link}]" GAME_LINK_${link} "" "Address that store link ${link} in the games opens")
endforeach()

setting(_subStr SHARE_TITLE "Come and play Mistrelwood!" "Title of a share")
setting(_dist SHARE_DESCRIPTION "Locked rooms, odd keys and puzzles to be solved by lantern light."
        "One sentence that presents the app in a share")
setting(_image_url SHARE_PICTURE "" "Address of the picture of a share")

setting(banerads BANNER_UNIT "" "The ads service's identifier of the banner unit")
setting(Rewaredvideoads REWARDED_VIDEO_UNIT "" "The ads service's identifier of the rewarded-video unit")
setting(pushApplication PUSH_APPLICATION "" "The push service's application identifier (a UUID)")
setting(pushSender PUSH_SENDER "" "The push service's sender number (12 digits)")
setting(socialApplication SOCIAL_APPLICATION "" "The social network's application identifier (15 digits)")
