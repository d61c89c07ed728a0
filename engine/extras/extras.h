#pragma once
// The extras layer in one include.
#include "engine/extras/clipboard/clipboard.h"
#include "engine/extras/haptics/haptics.h"
#include "engine/extras/indicator/indicator_math.h"
#include "engine/extras/indicator/indicator_target.h"
#include "engine/extras/localization/language_setter.h"
#include "engine/extras/localization/localization.h"
#include "engine/extras/localization/scripted_translator.h"
#include "engine/extras/localization/translator.h"
#include "engine/extras/spline/bezier_spline.h"
#include "engine/extras/vcam/camera_brain.h"
#include "engine/extras/vcam/virtual_camera.h"
#include "engine/extras/vcam/virtual_camera_system.h"
