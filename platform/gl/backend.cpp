// The window backend lives here (GLFW + GLES3 + OpenAL).
