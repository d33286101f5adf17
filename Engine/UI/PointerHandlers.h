#pragma once
// The pointer events the EventSystem delivers. A component implements the ones it wants;
// the event goes to the first active, enabled implementer on the hit object or its parents.
// Handlers run during the EventSystem's Update.

#include "Engine/UI/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// Sent to the element that received the down, wherever the pointer is now.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Sent to the element pressed on, each frame the pressed pointer moved.
class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

// Sent on release when the pointer is still over the element it was pressed on.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// The pointer came over / left the element (a Button's hover tint).
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

}  // namespace engine
