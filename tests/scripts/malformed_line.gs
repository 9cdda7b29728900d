# expect-exit: 2
# A malformed line stops the script before anything runs.
set globalScript.down 2
expect globalScript.down === 2
