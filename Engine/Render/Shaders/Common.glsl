// Shared by every shader. The version line and, on ES, the default precisions come before it,
// chosen for the context at run time (GlslPrelude).
