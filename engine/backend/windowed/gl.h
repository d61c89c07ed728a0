#pragma once
// OpenGL 3.3 core entry points. Mesa's libGL exports every core function, so they are linked
// directly rather than loaded one by one.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
