; Multiplikation durch wiederholte Addition / multiplication by repeated addition:
; product := x * y (6 * 7 = 42 = 2A); y zählt auf 0 herunter / counts down to 0
        LDI 00            ; product := 0
        STA product
loop:   LDA y             ; y := y - 1
        SUB one
        JMI done          ; y < 0: Ende / the end
        STA y
        LDA product       ; product := product + x
        ADD x
        STA product
        JMP loop
done:   HLT

        org 30
x:      db 06
y:      db 07
product: db 00
one:    db 01
