// Shared by every shader; the version line is prepended at build time (330 core or 300 es).
precision highp float;
precision highp int;
precision highp sampler2DShadow;
