#pragma once

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace content::frontend {

// The main-menu scene's camera: it shows no 3D of its own (a black clear), but draws the
// scene's canvases that are put on it, so that the skin shop's preview camera, of higher depth,
// draws over them. Made in the scene at the first call, then found there.
engine::Camera* MenuCamera(engine::Scene* scene);
// Puts the root canvas on `canvasObject` on the menu camera of its scene.
void DrawWithMenuCamera(engine::GameObject* canvasObject);

}  // namespace content::frontend
