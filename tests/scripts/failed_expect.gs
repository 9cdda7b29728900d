# expect-exit: 1
set globalScript.scoreVisitor 7
expect globalScript.scoreVisitor > 7
