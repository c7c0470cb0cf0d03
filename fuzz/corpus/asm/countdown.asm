; Zählt n von 9 bis unter 0 herunter und summiert 9 + 8 + ... + 0
; counts n down from 9 to below 0 and adds 9 + 8 + ... + 0
loop:   LDA sum           ; sum := sum + n
        ADD n
        STA sum
        LDA n             ; n := n - 1
        SUB one
        STA n
        JMI done          ; n < 0: Ende / the end
        JMP loop
done:   HLT

        org 30
n:      db 09
sum:    db 00
one:    db 01
