/*
 * Turns input into motion and footstep sounds for a rigidbody character. Update tests the ground,
 * reads the stick or the axes into moveDirection and isRunning, and handles crouch and jump;
 * FixedUpdate turns those fields into velocity and height. The order inside Update matters:
 * isGrounded must be fresh before Jump and PlayFootsteps use it, and lastPosition is stored last
 * because PlayFootsteps measures movement against it. Start has to run before both, since it
 * fetches rb and creates audioSource.
 */
#include "Assets/Scripts/PlayerController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include "Assets/Scripts/GameInput.h"

#include <glm/geometric.hpp>

// The physics headers come first: they bring the render library's engine::Image, which must
// be declared before the UI's engine::Image that Joystick.h names, or it reads ambiguous.
#include "Assets/Scripts/Joystick.h"
#include "Assets/Scripts/RunField.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Terrain.h"
#include "Runtime/Master/VantorSDK.h"

using dorvane::VantorGames::VantorSDK;

namespace {

// Compares byte by byte. The casts to unsigned char are needed because std::tolower is undefined
// for negative values, which a plain char can hold.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The paint layer with the greatest weight in the cell under `point` (the first on ties, 0
// when all are 0). A point on the far edge maps past the last cell; it reads the last one.
std::size_t DominantPaintLayer(const engine::TerrainData& data, glm::vec3 corner, glm::vec3 point) {
    const std::size_t layers = data.layers.size();
    if (layers == 0 || data.alphamapWidth <= 0 || data.alphamapHeight <= 0 || data.size.x <= 0.0f ||
        data.size.z <= 0.0f)
        return 0;
    // With a size of 100 and 50 cells, an offset of 25 gives 12.5 and so cell 12; an offset of 100
    // gives 50, which the clamp below brings back to 49.
    int x = static_cast<int>(std::floor((point.x - corner.x) / data.size.x * static_cast<float>(data.alphamapWidth)));
    int z = static_cast<int>(std::floor((point.z - corner.z) / data.size.z * static_cast<float>(data.alphamapHeight)));
    x = std::clamp(x, 0, data.alphamapWidth - 1);
    z = std::clamp(z, 0, data.alphamapHeight - 1);
    // The loop needs one weight per cell and layer, so a shorter array answers layer 0 before it
    // is indexed.
    if (data.alphamaps.size() <
        static_cast<std::size_t>(data.alphamapWidth) * static_cast<std::size_t>(data.alphamapHeight) * layers)
        return 0;
    std::size_t best = 0;
    float bestWeight = 0.0f;
    for (std::size_t layer = 0; layer < layers; ++layer) {
        const float weight = data.Alpha(x, z, layer);
        // Strictly greater keeps the earlier layer: weights 0.2, 0.4, 0.4 give layer 1.
        if (weight > bestWeight) {
            bestWeight = weight;
            best = layer;
        }
    }
    return best;
}

}  // namespace

void PlayerController::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("moveSpeed", moveSpeed);
    visitor.Field("standHeight", standHeight);
    visitor.Field("canJump", canJump);
    visitor.Field("jumpForce", jumpForce);
    visitor.Field("groundCheckDistance", groundCheckDistance);
    visitor.Field("canRun", canRun);
    visitor.Field("runSpeed", runSpeed);
    visitor.Field("groundMask", groundMask);
    visitor.Field("groundCheckDirection", groundCheckDirection);
    visitor.Field("groundCheckOffset", groundCheckOffset);
    visitor.Field("crouchHeight", crouchHeight);
    visitor.Field("crouchSpeed", crouchSpeed);
    visitor.Field("crouchMovementSpeed", crouchMovementSpeed);
    visitor.Field("surfaceAudios", surfaceAudios);
    visitor.Field("defaultFootstepSounds", defaultFootstepSounds);
    visitor.Field("footstepInterval", footstepInterval);
    visitor.Field("footstepVolume", footstepVolume);
    visitor.Field("footstepMixerGroup", footstepMixerGroup);
    visitor.Field("onMobilePlatform", onMobilePlatform);
    visitor.Field("onPCPlatform", onPCPlatform);
    visitor.Field("runField", runField);
    visitor.Field("movementJoystick", movementJoystick);
    visitor.Field("pcPanel", pcPanel);
    visitor.Field("passTab", passTab);
}

void PlayerController::Awake() {
    groundHits_.reserve(8);  // the footsteps' ground check runs every step: it must not grow then
    isMobile = VantorSDK::Device()->IsMobile();
    // Remembered here so that FollowGamepads raises an event only when the answer later changes.
    touchControlsShown_ = UsesTouch();
    if (touchControlsShown_)
        onMobilePlatform.Invoke();
    else
        onPCPlatform.Invoke();
    // These two panels follow the device alone: a gamepad connected to a phone does not bring them
    // up.
    if (passTab) passTab->SetActive(!isMobile);
    if (pcPanel) pcPanel->SetActive(!isMobile);
}

void PlayerController::Start() {
    rb = GetComponent<engine::Rigidbody>();
    // Collisions could otherwise tip the body over and tilt the Right and Forward axes that
    // ReadInput builds the movement from.
    rb->SetFreezeRotation(true);
    currentHeight = standHeight;
    targetHeight = standHeight;

    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->SetSpatialBlend(1.0f);
    source->SetVolume(footstepVolume);
    source->SetOutputAudioMixerGroup(footstepMixerGroup);
    audioSource = source;

    if (Joystick* joystick = movementJoystick.Get())
        joystickListener_ = joystick->OnJoystickDragged.AddListener([this](glm::vec2 value) { joystickInput = value; });
    // Left at the origin, this would make the first Update count the whole distance from there as
    // movement.
    lastPosition = transform().Position();
}

// The listener writes through a captured this, so a drag after the component is gone would touch a
// destroyed object if it stayed connected.
void PlayerController::OnDestroy() { joystickListener_.Disconnect(); }

// A gamepad on a phone plays as on a desktop: the on-screen controls are hidden then.
bool PlayerController::UsesTouch() const { return isMobile && !engine::Input::GamepadConnected(); }

// Pads come and go at any time; the scene's platform events show or hide the on-screen
// controls, so a phone switches between them as the first pad arrives and the last one leaves.
void PlayerController::FollowGamepads() {
    if (!isMobile) return;
    const bool touch = UsesTouch();
    // A second pad leaves the answer unchanged, so no event is raised for it.
    if (touch == touchControlsShown_) return;
    touchControlsShown_ = touch;
    if (touch)
        onMobilePlatform.Invoke();
    else
        onPCPlatform.Invoke();
}

glm::vec3 PlayerController::GroundCheckCenter() const {
    // With the default direction and offset, a body at y 1 puts the centre at y 0.5, and the
    // default radius of 0.4 reaches down to y 0.1. The direction is not normalised here, so its
    // length scales the offset.
    return transform().Position() + groundCheckDirection * groundCheckOffset;
}

void PlayerController::Update() {
    FollowGamepads();
    isGrounded = engine::Physics::CheckSphere(GroundCheckCenter(), groundCheckDistance, groundMask.value);
    ReadInput();
    // With touch these actions are not polled; crouching and jumping then depend on outside calls
    // to the two public methods.
    if (!UsesTouch()) {
        if (GameInput::ActionDown(GameAction::Crouch)) ToggleCrouch();
        if (GameInput::ActionDown(GameAction::Jump)) Jump();
    }
    PlayFootsteps();
    lastPosition = transform().Position();
}

void PlayerController::ReadInput() {
    const engine::Transform& body = transform();
    if (UsesTouch()) {
        if (canRun && runField && runField->InRunField()) {
            // Running always goes straight ahead, whatever the stick says.
            isRunning = true;
            moveDirection = body.Forward();
        } else {
            isRunning = false;
            moveDirection = body.Right() * joystickInput.x + body.Forward() * joystickInput.y;
        }
        return;
    }
    moveDirection =
        body.Right() * engine::Input::GetAxisRaw("Horizontal") + body.Forward() * engine::Input::GetAxisRaw("Vertical");
    // With canRun off the flag keeps its last value, so FixedUpdate checks canRun again before it
    // picks the running speed.
    if (canRun) isRunning = GameInput::ActionHeld(GameAction::Run);
}

void PlayerController::FixedUpdate() {
    // Crouching takes precedence over running, whatever isRunning says.
    float speed = moveSpeed;
    if (isCrouching)
        speed = crouchMovementSpeed;
    else if (isRunning && canRun)
        speed = runSpeed;
    // Only the direction counts: two keys held together give a length of about 1.41 but no extra
    // speed, and a half-pushed stick moves as fast as a full one. The threshold avoids a division
    // by zero when there is no input.
    const float length = glm::length(moveDirection);
    const glm::vec3 direction = length > 0.00001f ? moveDirection / length : glm::vec3(0.0f);
    const glm::vec3 velocity = rb->Velocity();
    // The vertical part is passed through, so falling and the impulse from Jump survive while the
    // horizontal part is replaced in each fixed step.
    rb->SetVelocity(glm::vec3(speed * direction.x, velocity.y, speed * direction.z));
    if (isGrounded) rb->AddForce(glm::vec3(0.0f, -kGroundStickAcceleration, 0.0f), engine::ForceMode::Acceleration);

    // Each step closes a share of the remaining gap. With a step of 0.02 s and a crouchSpeed of 10
    // the share is 0.2, so crouching from 2 towards 0.5 gives 1.7, then 1.46. The clamp keeps a
    // large rate from overshooting the target.
    currentHeight +=
        (targetHeight - currentHeight) * std::clamp(engine::Time::FixedDeltaTime() * crouchSpeed, 0.0f, 1.0f);
    glm::vec3 scale = transform().LocalScale();
    scale.y = currentHeight;
    transform().SetLocalScale(scale);
}

// Sets only the target height; FixedUpdate eases the body towards it, and picks the new speed from
// isCrouching at its next step.
void PlayerController::ToggleCrouch() {
    isCrouching = !isCrouching;
    targetHeight = isCrouching ? crouchHeight : standHeight;
}

void PlayerController::Jump() {
    // An impulse is divided by the mass: 5 on a mass of 2 adds 2.5 units/s upwards.
    if (isGrounded && canJump) rb->AddForce(glm::vec3(0.0f, jumpForce, 0.0f), engine::ForceMode::Impulse);
}

void PlayerController::PlayFootsteps() {
    if (!isGrounded || isCrouching) return;
    const glm::vec3 position = transform().Position();
    const glm::vec2 moved(position.x - lastPosition.x, position.z - lastPosition.z);
    // Both tests are needed: a body pushing against a wall has input but does not move, and one
    // that is carried or slides moves without input. The distance is the one covered since the
    // previous Update.
    if (glm::length(moved) <= 0.01f || glm::length(moveDirection) <= 0.1f) return;
    const float interval = isRunning ? footstepInterval * 0.5f : footstepInterval;
    const float now = engine::Time::GameTime();
    if (now - lastFootstepTime <= interval) return;

    const auto& sounds = FootstepSoundsForGround();
    // Returning before lastFootstepTime is set means a silent surface does not delay the next
    // audible step; it also keeps an empty list from being indexed.
    if (sounds.empty()) return;
    const auto& clip = sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))];
    audioSource->PlayOneShot(clip, footstepVolume);
    lastFootstepTime = now;
}

// The result refers to a list inside surfaceAudios or to defaultFootstepSounds, so it must not be
// held while either is changed.
const std::vector<std::shared_ptr<const engine::AudioClip>>& PlayerController::FootstepSoundsForGround() const {
    const glm::vec3 center = GroundCheckCenter();
    engine::Physics::OverlapSphereNonAlloc(center, groundCheckDistance, groundHits_, groundMask.value);
    if (groundHits_.empty()) return defaultFootstepSounds;
    // When the sphere touches several colliders, the first one in the result decides alone.
    engine::Collider* ground = groundHits_.front();

    // Terrain is matched by paint layer only; without a match it gets the default sounds, and its
    // tag is not compared.
    if (const auto* terrain = ground->gameObject().GetComponent<engine::Terrain>()) {
        const engine::TerrainData& data = terrain->Data();
        if (surfaceAudios.empty() || data.layers.empty()) return defaultFootstepSounds;
        const std::size_t layer = DominantPaintLayer(data, terrain->transform().Position(), center);
        for (const SurfaceAudioData& surface : surfaceAudios)
            if (surface.terrainLayer == data.layers[layer]) return surface.footstepSounds;
        return defaultFootstepSounds;
    }

    // The first entry with a matching tag wins, so the order of surfaceAudios matters when a tag
    // appears twice.
    for (const SurfaceAudioData& surface : surfaceAudios)
        if (EqualsIgnoreCase(surface.surfaceTag, ground->gameObject().Tag())) return surface.footstepSounds;
    return defaultFootstepSounds;
}
