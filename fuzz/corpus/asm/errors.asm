x: LDA 1g
JMP nowhere
org FF
db 1, 2
ä
