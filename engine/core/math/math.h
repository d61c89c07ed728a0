#pragma once

// The whole math library in one include.
#include "engine/core/math/bounds.h"
#include "engine/core/math/color.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
