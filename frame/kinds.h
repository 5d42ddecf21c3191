// Every kind of clip, for a game's table of clips.
#pragma once

#include "frame/kinds/container.h"
#include "frame/kinds/dial_lock.h"
#include "frame/kinds/ending.h"
#include "frame/kinds/panels.h"
#include "frame/kinds/password_form.h"
#include "frame/kinds/pick_up.h"
#include "frame/kinds/rotor_lock.h"
#include "frame/kinds/screen_clips.h"
#include "frame/kinds/socket_board.h"
#include "frame/kinds/state_display.h"
#include "frame/kinds/tile_swap.h"
#include "frame/kinds/use_animation.h"
