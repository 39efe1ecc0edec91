/*
 * Converts between world, view, clip and screen space for one camera, and picks the main camera.
 * The half extent from HalfView is the shared measure: screen points, rays and the projection
 * scale by it, so a pixel and the matrices agree. Position and rotation are read from the
 * transform and the aspect from the current screen size on each call, so nothing here can go
 * stale.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device/application.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

// Whatever is authored or animated, the projection has to stay one that can be inverted.
constexpr float SHORTEST_LENGTH = 1e-3f, NARROWEST_VIEW = 0.01f, WIDEST_VIEW = 179;

Vector2 ScreenSize() { return Application::Current().screenSize; }

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // The lowest instance id wins, so the answer does not depend on the roster's order.
        if (camera->Owner().Tag() == MAIN_TAG && (!main || camera->InstanceId() < main->InstanceId())) main = camera;
    }
    return main;
}

float Camera::Near() const { return std::max(nearClip, SHORTEST_LENGTH); }

Vector2 Camera::HalfView(float distance) const {
    // A field of view of 60 gives a slope of tan 30°, about 0.577, so at distance 10 the half
    // height is about 5.77. The clamp keeps the slope above zero and finite.
    const float slope = std::tan(glm::radians(Clamp(fieldOfView, NARROWEST_VIEW, WIDEST_VIEW) / 2));
    const float height = orthographic ? std::max(orthographicSize, SHORTEST_LENGTH) : slope * distance;
    return {height * ScreenSize().x / ScreenSize().y, height};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Orthographic rays are parallel and differ only in where they start. In perspective, the half
    // view at distance 1 is the sideways step for each unit ahead.
    const Vector2 slope = orthographic ? Vector2() : (point / ScreenSize() * 2.0f - 1.0f) * HalfView(1);
    return {ScreenToWorldPoint({point, Near()}), GetTransform().DirectionToWorld(Normalized(Vector3(slope, 1)))};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector2 across = (Vector2(point) / ScreenSize() * 2.0f - 1.0f) * HalfView(point.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld({across, point.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    const Vector2 half = HalfView(local.z);
    // In perspective the half view is zero at the camera's own depth, and the division falls back
    // to the screen's centre. Behind the camera it is negative, which mirrors the point, and
    // ScreenToWorldPoint undoes that with the same negative z.
    const Vector2 across(DivideOr(local.x, half.x, 0), DivideOr(local.y, half.y, 0));
    return {(across + 1.0f) * 0.5f * ScreenSize(), local.z};
}

Matrix4 Camera::WorldToView() const {
    Matrix4 matrix = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
    // The inverse of a rotation and a move: the negated position has to be turned into the
    // camera's axes too.
    matrix[3] = Vector4(GetTransform().DirectionToLocal(-GetTransform().Position()), 1);
    return matrix;
}

Matrix4 Camera::Projection() const {
    // Keeps the depth range from being empty or reversed: near 0.3 with far 0.1 gives a far of
    // 0.6.
    const float near = Near(), far = std::max(farClip, near * 2);
    const Vector2 half = HalfView(near);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("cullingMask", cullingMask);
    fields("order", order);
    fields("background", background);
    fields("backgroundColor", backgroundColor);
}

}  // namespace Platform
