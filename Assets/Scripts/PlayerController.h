#pragma once
// The player's body: velocity set in the fixed step from the keys (desktop) or the on-screen
// stick and run zone (mobile); running, crouching (the body's y scale follows the height in
// the fixed step) and jumping; footsteps chosen by the ground's tag or terrain paint layer.
// Requires a Rigidbody on its object. Ground is whatever `groundMask` overlaps in a sphere
// of radius `groundCheckDistance` centred `groundCheckOffset` along `groundCheckDirection`
// from the body origin, so the body's collider must end within that reach (and the player's
// own layer stays out of the mask).

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Assets/Scripts/GameMixer.h"
#include "Assets/Scripts/SurfaceAudioData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace engine {
class AudioClip;
class Collider;
class AudioSource;
class Rigidbody;
}  // namespace engine
class Joystick;
class RunField;

class PlayerController : public engine::Component {
public:
    float moveSpeed = 5.0f;  // units/s
    float standHeight = 2.0f;
    bool canJump = false;
    float jumpForce = 5.0f;            // upward impulse
    float groundCheckDistance = 0.4f;  // radius of the ground-check sphere
    bool canRun = false;
    float runSpeed = 10.0f;
    engine::LayerMask groundMask;
    glm::vec3 groundCheckDirection{0.0f, -1.0f, 0.0f};
    float groundCheckOffset = 0.5f;
    float crouchHeight = 0.5f;
    float crouchSpeed = 10.0f;  // rate of the height change, per second
    float crouchMovementSpeed = 2.5f;
    std::vector<SurfaceAudioData> surfaceAudios;
    std::vector<std::shared_ptr<const engine::AudioClip>> defaultFootstepSounds;
    float footstepInterval = 0.5f;  // seconds between walking steps (half while running)
    float footstepVolume = 1.0f;
    // Mixer group of the footstep source, "<mixer asset>/<group>": the one the scene's sources
    // use, so that the sound switch (which attenuates the master group) silences the steps too.
    std::string footstepMixerGroup = kGameMixerMasterGroup;
    // Show the on-screen controls (a phone without a pad) or hide them (a desktop, or a phone
    // while a gamepad is connected); invoked at Awake and again on each change while enabled.
    engine::EventList onMobilePlatform;
    engine::EventList onPCPlatform;
    bool isMobile = false;
    engine::Ref<RunField> runField;
    engine::Ref<Joystick> movementJoystick;
    engine::Ref<engine::Rigidbody> rb;
    bool isGrounded = false;
    bool isRunning = false;
    bool isCrouching = false;
    glm::vec3 moveDirection{0.0f};  // world space, not normalised
    float currentHeight = 2.0f;
    float targetHeight = 2.0f;
    float lastFootstepTime = 0.0f;  // game time
    engine::Ref<engine::AudioSource> audioSource;
    glm::vec2 joystickInput{0.0f};
    glm::vec3 lastPosition{0.0f};
    engine::Ref<engine::GameObject> pcPanel;
    engine::Ref<engine::GameObject> passTab;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void Jump();
    void ToggleCrouch();

    // The centre of the ground-check sphere, in world space.
    glm::vec3 GroundCheckCenter() const;
    bool UsesTouch() const;
    // The footstep clips for what is underfoot now.
    const std::vector<std::shared_ptr<const engine::AudioClip>>& FootstepSoundsForGround() const;

    static constexpr float kGroundStickAcceleration = 20.0f;  // units/s², while grounded

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ReadInput();
    void PlayFootsteps();
    void FollowGamepads();

    bool touchControlsShown_ = false;
    // The ground check's colliders, kept so that a footstep allocates nothing.
    mutable std::vector<engine::Collider*> groundHits_;

    engine::Connection joystickListener_;
};
