// One colour over the whole target (blended by the caller's blend state).
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = uColor; }
