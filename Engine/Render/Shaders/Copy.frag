uniform sampler2D uImage;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texelFetch(uImage, ivec2(gl_FragCoord.xy), 0); }
